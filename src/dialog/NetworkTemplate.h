#pragma once

#include "platform/DialogTemplate.h"

// The network window "Talvoro – Netz".
extern const DialogTemplate kNetworkTemplate;
