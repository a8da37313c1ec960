#pragma once

namespace zar {

// Asks for a room's width and length and, when both pass the checks, replaces the
// design with that empty room. Any refusal or cancel leaves everything as it was.
void NewRoom();

}  // namespace zar
