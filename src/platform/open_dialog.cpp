/*
 * Passes the dialog to the application's modal service; without an Application, Execute returns
 * false.
 */
#include "open_dialog.h"

#include "application.h"

bool TOpenDialog::Execute() {
    return Application != nullptr && Application->Modal().ExecuteOpenDialog(*this);
}
