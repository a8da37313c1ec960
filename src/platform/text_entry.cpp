/*
 * Remembers the entry last set, so that setting the same one again does not reach the backend.
 */
#include "platform/text_entry.h"

#include "platform/backend.h"

namespace zar {
namespace {

TextEntry taken = TextEntry::None;

}  // namespace

void SetTextEntry(TextEntry entry) {
    if (entry == taken) return;
    taken = entry;
    CurrentBackend().TextEntryChanged(entry);
}

TextEntry CurrentTextEntry() { return taken; }

}  // namespace zar
