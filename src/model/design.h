#pragma once
// The one design the editor works on: the room and three fixed-capacity item lists.
#include <array>
#include <cstdint>
#include <string>

namespace zar {

inline constexpr int ListCapacity = 30;
// The answer of a lookup that found nothing; never a valid item number.
inline constexpr uint8_t NoItem = 255;

// A length-prefixed code page 852 text of at most 255 bytes, as stored in records.
struct ShortText {
    uint8_t length = 0;
    std::array<uint8_t, 255> bytes{};

    std::string Str() const { return std::string(reinterpret_cast<const char*>(bytes.data()), length); }
    void Set(std::string_view text);
    bool operator==(const ShortText&) const = default;
};

struct Room {
    uint16_t Left = 0;
    uint16_t Top = 0;
    uint16_t WidthPx = 0;
    uint16_t HeightPx = 0;
    uint16_t WidthCm = 0;   // the larger size, drawn horizontally
    uint16_t HeightCm = 0;  // the smaller size
    bool RoomExists = false;
    bool DesignNamed = false;
    std::string DesignFileName;  // base name, without extension
    double ScaleFactor = 0;      // pixels per centimetre
};

// One furniture piece, door or window: the 273-byte record of the design file.
struct PlanItem {
    uint16_t WidthCm = 0;
    uint16_t HeightCm = 0;
    uint16_t OffsetXCm = 0;
    uint16_t OffsetYCm = 0;
    uint16_t WidthPx = 0;
    uint16_t HeightPx = 0;
    uint16_t Left = 0;
    uint16_t Top = 0;
    ShortText Name;
    uint8_t StateCode = 0;

    bool operator==(const PlanItem&) const = default;
};

struct ItemList {
    uint8_t count = 0;
    std::array<PlanItem, ListCapacity> slots{};  // item k is slots[k - 1]

    PlanItem& operator[](int k) { return slots[static_cast<std::size_t>(k - 1)]; }
    const PlanItem& operator[](int k) const { return slots[static_cast<std::size_t>(k - 1)]; }
    bool Full() const { return count >= ListCapacity; }
};

struct Design {
    Room room;
    ItemList furniture;
    ItemList doors;
    ItemList windows;
};

extern Design TheDesign;
// The model's part of a program reset: the design back to its start-up values.
void ResetModel();

// The digits of a StateCode, read...
inline uint8_t HoldState(uint8_t code) { return code / 10; }   // furniture: 0-3
inline uint8_t LabelMode(uint8_t code) { return code % 10; }   // furniture: 0-2
inline uint8_t WallSide(uint8_t code) { return code % 10; }    // doors, windows: 1-4
inline uint8_t SwingState(uint8_t code) { return code / 10; }  // doors: 0-2
inline bool IsLocked(uint8_t code) { return code >= 20; }
inline bool IsLifted(uint8_t code) { return HoldState(code) == 1 || HoldState(code) == 3; }
inline bool NameShown(uint8_t code) { return LabelMode(code) == 2; }

// ... and written. Locking and lifting move the tens digit by 2 and 1, each on its own,
// so a piece can be both; a relabelling keeps the tens digit.
inline uint8_t Locked(uint8_t code) { return static_cast<uint8_t>(code + 20); }
inline uint8_t Unlocked(uint8_t code) { return static_cast<uint8_t>(code - 20); }
inline uint8_t Lifted(uint8_t code) { return static_cast<uint8_t>(code + 10); }
inline uint8_t PutDown(uint8_t code) { return static_cast<uint8_t>(code - 10); }
inline uint8_t WithLabelMode(uint8_t code, uint8_t mode) { return static_cast<uint8_t>(HoldState(code) * 10 + mode); }
// A door's code with its wall kept and the swing (0 closed, 1 or 2 open) replaced.
inline uint8_t WithSwing(uint8_t code, uint8_t swing) {
    return static_cast<uint8_t>(WallSide(code) + (swing <= 2 ? 10 * swing : 0));
}

inline constexpr uint8_t WallTop = 1, WallLeft = 2, WallRight = 3, WallBottom = 4;
// The walls are drawn as a band this many pixels wide outside the room's inner line,
// whatever the scale.
inline constexpr uint16_t WallBand = 10;

// Appends an item (count + 1) and returns its number; the caller fills the slot and
// must have checked Full() first.
int AppendItem(ItemList& list);
// Removes item k, moving the later ones down one number with their names unchanged.
void DeleteItem(ItemList& list, int k);
// The model part of clearing: counts to 0, RoomExists and DesignNamed false.
void ClearDesignModel();

// Rounds to the nearest integer, halves away from zero.
long Nearest(double v);
uint16_t CmToPx(uint16_t cm);
uint16_t PxToCm(uint16_t px);

// The LabelMode a piece gets when its name or orientation changes (1 or 2).
uint8_t LabelModeFor(const PlanItem& piece);

}  // namespace zar
