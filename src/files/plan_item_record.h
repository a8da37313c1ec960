#pragma once
// A PlanItem as the 273-byte record of the design file.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/design.h"

namespace zar {

inline constexpr std::size_t PlanItemSize = 273;
using PlanItemBytes = std::array<uint8_t, PlanItemSize>;
PlanItemBytes EncodePlanItem(const PlanItem& item);
PlanItem DecodePlanItem(const PlanItemBytes& bytes);

}  // namespace zar
