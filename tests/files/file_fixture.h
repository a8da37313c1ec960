#pragma once
// Helpers for the design file tests: design files written out byte by byte and a
// fingerprint of the whole design.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "files/plan_item_record.h"
#include "files/write_calls.h"
#include "gfx/cp852.h"
#include "model/design.h"
#include "support/disk.h"
#include "support/pixels.h"
#include "ui/modal_fixture.h"

namespace zar::test {

// The boxes of a save that failed, before and after the old file was touched.
constexpr const char* NotSaved = "Soubor nelze uložit.";
constexpr const char* OldOneLost = "Soubor se nepodařilo celý zapsat, je poškozen.";

// The calls a test put in place stay only for the test.
struct RealCallsAfterwards {
    ~RealCallsAfterwards() { ResetFiles(); }
};

// A header record: the sizes at 0 and 2, the counts at 8 (windows), 12 (furniture) and
// 14 (doors), the version at 10; the rest filled with `filler`, which carries nothing.
inline Bytes HeaderBytes(uint16_t first, uint16_t second, uint16_t furniture, uint16_t doors, uint16_t windows,
                         uint16_t version = 130, uint8_t filler = 0) {
    Bytes b(273, filler);
    PutWord(b, 0, first);
    PutWord(b, 2, second);
    PutWord(b, 4, 0);
    PutWord(b, 6, 0);
    PutWord(b, 8, windows);
    PutWord(b, 10, version);
    PutWord(b, 12, furniture);
    PutWord(b, 14, doors);
    return b;
}

struct ItemFields {
    uint16_t widthCm = 0, heightCm = 0, offsetXCm = 0, offsetYCm = 0, widthPx = 0, heightPx = 0, left = 0, top = 0;
    std::string name;  // code page 852 bytes
    uint8_t state = 0;
    uint8_t filler = 0;  // the name field's bytes behind the name
};

inline Bytes ItemBytes(const ItemFields& f) {
    Bytes b(273, f.filler);
    PutWord(b, 0, f.widthCm);
    PutWord(b, 2, f.heightCm);
    PutWord(b, 4, f.offsetXCm);
    PutWord(b, 6, f.offsetYCm);
    PutWord(b, 8, f.widthPx);
    PutWord(b, 10, f.heightPx);
    PutWord(b, 12, f.left);
    PutWord(b, 14, f.top);
    b[16] = static_cast<uint8_t>(f.name.size());
    for (std::size_t i = 0; i < f.name.size() && i < 255; ++i) b[17 + i] = static_cast<uint8_t>(f.name[i]);
    b[272] = f.state;
    return b;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A 500 x 400 cm room with two pieces, a door on the top wall and a window on the
// right wall, written out as a file would hold it. The stored pixel sizes are wrong on
// purpose: a load recomputes them.
inline Bytes FixtureDesignFile() {
    Bytes header = {0xF4, 0x01, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00,   // 500, 400, 0, 0
                    0x01, 0x00, 0x82, 0x00, 0x02, 0x00, 0x01, 0x00};  // W 1, version 130, F 2, D 1
    header.resize(273, 0xEE);
    return Join({header,
                 ItemBytes({120, 60, 0, 0, 999, 7, 150, 100, std::string("Stůl"_cp), 12, 0xAA}),
                 ItemBytes({45, 45, 0, 0, 0, 0, 300, 200, "", 20, 0x55}),
                 ItemBytes({90, 12, 100, 12, 1, 1, 191, 59, "", 11}),
                 ItemBytes({12, 100, 500, 50, 0, 0, 532, 112, "", 3}),
                 Bytes(100, 0x77)});  // behind the last announced record: never read
}

// Every field of the design that a load or a command could change, slots above the
// counts included.
inline Bytes DesignFingerprint() {
    const Design& d = TheDesign;
    Bytes b(16, 0);
    PutWord(b, 0, d.room.Left);
    PutWord(b, 2, d.room.Top);
    PutWord(b, 4, d.room.WidthPx);
    PutWord(b, 6, d.room.HeightPx);
    PutWord(b, 8, d.room.WidthCm);
    PutWord(b, 10, d.room.HeightCm);
    b[12] = d.room.RoomExists;
    b[13] = d.room.DesignNamed;
    uint8_t scale[sizeof d.room.ScaleFactor];
    std::memcpy(scale, &d.room.ScaleFactor, sizeof scale);
    for (uint8_t c : scale) b.push_back(c);
    b.insert(b.end(), d.room.DesignFileName.begin(), d.room.DesignFileName.end());
    for (const ItemList* list : {&d.furniture, &d.doors, &d.windows}) {
        b.push_back(list->count);
        for (const PlanItem& item : list->slots) {
            PlanItemBytes r = EncodePlanItem(item);
            b.insert(b.end(), r.begin(), r.end());
        }
    }
    return b;
}

}  // namespace zar::test
