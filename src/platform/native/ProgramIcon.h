#pragma once

#include <QIcon>

// The program's icon from the lowest-numbered icon group of the resources, every picture of
// the group. The pictures are decoded when a window system first asks for them; offscreen
// and where the desktop takes the icon from the .desktop file, never.
QIcon ProgramIcon();
