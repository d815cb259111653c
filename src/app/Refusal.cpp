/*
 * Shows the error box for both Refuse overloads; an empty optional shows none.
 */
#include "Refusal.h"

#include "application.h"

void Refuse(const std::optional<Refusal>& refusal) {
    if (refusal)
        Application->MessageBox(refusal->why, refusal->caption, MB_OK | MB_ICONERROR);
}
