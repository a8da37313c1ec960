#include "editor/history.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "model/design.h"
#include "render/toolbar.h"
#include "ui/mouse.h"

namespace zar {
namespace {

struct ItemLists {
    ItemList furniture, doors, windows;
};

// Slots above the count hold nothing that counts.
bool SameItems(const ItemList& a, const ItemList& b) {
    return a.count == b.count && std::equal(a.slots.begin(), a.slots.begin() + a.count, b.slots.begin());
}

bool SameLists(const ItemLists& a, const ItemLists& b) {
    return SameItems(a.furniture, b.furniture) && SameItems(a.doors, b.doors) && SameItems(a.windows, b.windows);
}

ItemLists DesignLists() { return {TheDesign.furniture, TheDesign.doors, TheDesign.windows}; }

void PutBack(const ItemLists& lists) {
    TheDesign.furniture = lists.furniture;
    TheDesign.doors = lists.doors;
    TheDesign.windows = lists.windows;
    ShowMouse(false);
    RedrawScreen();
    ShowMouse(true);
}

// The lists as they stood before each step, the latest last, and as they stood before
// each undo, the latest last.
std::deque<ItemLists> undoSteps;
std::vector<ItemLists> redoSteps;

// The lists as the running command found them, while a command is watched.
ItemLists before;
bool watching = false;

}  // namespace

void WatchForChange() {
    before = DesignLists();
    watching = true;
}

void KeepChange() {
    if (!watching) return;
    watching = false;
    if (SameLists(before, DesignLists())) return;
    undoSteps.push_back(before);
    if (undoSteps.size() > std::size_t{UndoDepth}) undoSteps.pop_front();
    redoSteps.clear();
}

bool Undo() {
    if (undoSteps.empty()) return false;
    watching = false;
    redoSteps.push_back(DesignLists());
    ItemLists step = undoSteps.back();
    undoSteps.pop_back();
    PutBack(step);
    return true;
}

bool Redo() {
    if (redoSteps.empty()) return false;
    watching = false;
    undoSteps.push_back(DesignLists());
    ItemLists step = redoSteps.back();
    redoSteps.pop_back();
    PutBack(step);
    return true;
}

void ForgetHistory() {
    undoSteps.clear();
    redoSteps.clear();
    watching = false;
}

}  // namespace zar
