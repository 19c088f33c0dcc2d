#include "platform/native/KeyCombination.h"

namespace
{
constexpr WORD kFunctionKeyCount = 24;
constexpr WORD kLastFunctionKey = VK_F1 + kFunctionKeyCount - 1;
} // namespace

QKeyCombination KeyOf(const ACCEL& accel)
{
    Qt::KeyboardModifiers modifiers;
    if ((accel.fVirt & FSHIFT) != 0)
        modifiers |= Qt::ShiftModifier;
    if ((accel.fVirt & FCONTROL) != 0)
        modifiers |= Qt::ControlModifier;
    // Letters and digits have the same codes in both; the function keys are a run in each.
    const bool bFunctionKey = accel.key >= VK_F1 && accel.key <= kLastFunctionKey;
    int nKey = bFunctionKey ? Qt::Key_F1 + (accel.key - VK_F1) : accel.key;
    if (accel.key == VK_INSERT)
        nKey = Qt::Key_Insert;
    else if (accel.key == VK_DELETE)
        nKey = Qt::Key_Delete;
    return QKeyCombination(modifiers, Qt::Key(nKey));
}
