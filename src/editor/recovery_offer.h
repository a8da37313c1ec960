#pragma once
// At start-up, the unsaved work that an earlier run left: one question whether to give
// it back, asked even with "-n" (as the overwrite question is).
#include <string>

namespace zar {

// When work of the design baseName in the current directory was kept, asks whether to
// restore it. True when it was restored: the design is shown under its own name, its
// changes unsaved. False when there was none, when it was declined (its recovery file
// is then removed) or when it could not be read (the box says so).
bool OfferUnsavedWork(const std::string& baseName);
// With no design named: the same for the work kept last, of any design. A design
// restored under its name makes its directory the current one, as if it were named.
void OfferLatestUnsavedWork();

}  // namespace zar
