#pragma once

#include "platform/WindowTypes.h"

#include <QKeySequence>

// Qt's key for an accelerator's key and modifiers.
QKeyCombination KeyOf(const ACCEL& accel);
