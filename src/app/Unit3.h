#pragma once

// Opens the step log window beside the main window, or brings it to the front.
void ShowStepLog();
