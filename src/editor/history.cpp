#include "editor/history.h"

#include <algorithm>
#include <deque>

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

// The lists as they stood before each step, and as they stood before each undo, the
// latest last. Together they never hold more than UndoDepth.
std::deque<ItemLists> undoSteps;
std::deque<ItemLists> redoSteps;

// The lists as the running command found them, while a command is watched.
ItemLists before;
bool watching = false;

// Puts back the lists of the latest step in `from`, keeping the present ones in `to`.
// Going back or forth is no change of its own.
bool TakeStep(std::deque<ItemLists>& from, std::deque<ItemLists>& to) {
    if (from.empty()) return false;
    watching = false;
    to.push_back(DesignLists());
    const ItemLists& step = from.back();
    TheDesign.furniture = step.furniture;
    TheDesign.doors = step.doors;
    TheDesign.windows = step.windows;
    from.pop_back();
    ShowMouse(false);
    RedrawScreen();
    ShowMouse(true);
    return true;
}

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

bool Undo() { return TakeStep(undoSteps, redoSteps); }

bool Redo() { return TakeStep(redoSteps, undoSteps); }

void ForgetHistory() {
    undoSteps.clear();
    redoSteps.clear();
    watching = false;
}

}  // namespace zar
