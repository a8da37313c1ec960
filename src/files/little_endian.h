#pragma once
// The 16-bit words of the file formats: least significant byte first.
#include <cstddef>
#include <cstdint>

namespace zar {

template <typename Bytes>
void PutWord(Bytes& bytes, std::size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

template <typename Bytes>
uint16_t GetWord(const Bytes& bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace zar
