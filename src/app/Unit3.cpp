#include "Unit3.h"

#include "Unit1.h"

void ShowStepLog() {}

void FollowStepInLog() {}
