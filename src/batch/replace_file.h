#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace zar {

// Has `write` fill a new file beside the target, which takes the target's name only
// once written whole: a failure leaves no partial file and an older one as it was.
bool ReplaceFile(const std::filesystem::path& target, const std::function<bool(const std::string&)>& write);

}  // namespace zar
