#pragma once

namespace zar {
}  // namespace zar
