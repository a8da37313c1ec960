#pragma once

namespace zar {

// False when the program was started with "-n" or "-N": the about box is skipped and
// deleting, new room, opening and a successful export do not ask or announce.
extern bool ConfirmMode;

}  // namespace zar
