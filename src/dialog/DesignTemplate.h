#pragma once

#include "platform/DialogTemplate.h"

// The companion window "Talvoro – Auslegung".
extern const DialogTemplate kDesignTemplate;
