#pragma once

#include "WindowTypes.h"

#include <span>
#include <string_view>

enum class ControlKind
{
    Edit,            // bordered, left-aligned, scrolls horizontally
    DropDownList,    // a list that opens below; entries keep their insertion order
    PushButton,
    DefPushButton,   // the button that Enter presses
    AutoRadioButton, // one of a group that starts at a WS_GROUP button
    AutoCheckBox,
    Label,           // left-aligned text, vertically centred
    GroupBox,        // a frame without text
    Picture,         // shows a bitmap at the bitmap's own size
    Table,           // text cells under column captions, edited in place, with scroll bars
    SvgPicture,      // an SVG document scaled to the control, its items clickable
};

// One control of a dialog template. Position and size are in dialog units;
// accessibleName is what a screen reader calls the control when its text does not say it.
struct ControlTemplate
{
    ControlKind kind;
    int nId;
    std::string_view text;
    int x;
    int y;
    int cx;
    int cy;
    DWORD dwStyle;
    std::string_view accessibleName = {};
};

// A key that a button carries and that clicks it, in Qt's portable notation ("Alt+1").
// While the button is disabled the key does nothing at all.
struct ControlShortcut
{
    int nId;
    std::string_view keys;
};

// A control whose meaning the text of another control gives, such as a result and the
// caption over it; a screen reader hears that text as the control's description.
struct ControlCaption
{
    int nId;
    int nCaptionId;
};

// A dialog template: a fixed-size dialog without minimise or maximise box. The controls
// are in creation order, which is the tab order; the first one lies on top.
struct DialogTemplate
{
    int nId;
    std::string_view caption;
    int cx;
    int cy;
    std::span<const ControlTemplate> controls;
    std::span<const ControlShortcut> shortcuts = {};
    std::span<const ControlCaption> captions = {};
};
