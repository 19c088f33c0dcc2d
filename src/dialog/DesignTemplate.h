#pragma once

#include "platform/DialogTemplate.h"

// The companion window "Talvoro – Auslegung": one row for each line of the design figures, laid
// out from their captions, so the window shows every line that talvoro-calc and the page show.
const DialogTemplate& DesignTemplate();
