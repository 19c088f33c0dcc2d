#pragma once

#include <cstdint>

// The basic types and numbers of the window layer. The system's code speaks in these;
// only the layer's own sources know what they become underneath.
using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct CPoint
{
    int x = 0;
    int y = 0;
};

struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return COLORREF{r} | (COLORREF{g} << 8) | (COLORREF{b} << 16);
}

// Dialog results and framework commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDC_STATIC = -1;
inline constexpr int ID_HELP = 57670;

// Notification codes of the event table; a command carries code 0, as a button click does.
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT STN_CLICKED = 0x0400;
inline constexpr UINT TBN_CELLCHANGED = 0x0500;

// Window styles.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD SS_NOTIFY = 0x00000100;

// Messages to controls.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr LRESULT CB_ERR = -1;

inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
inline constexpr UINT BST_INDETERMINATE = 2;
inline constexpr WPARAM IMAGE_BITMAP = 0;
inline constexpr UINT HTCLIENT = 1;
inline constexpr UINT MK_LBUTTON = 0x0001;

// Repainting.
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_UPDATENOW = 0x0100;

// Control-colour requests and background modes.
inline constexpr UINT CTLCOLOR_STATIC = 6;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// System colours.
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;

// Showing and hiding a window.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;

// Pop-up menus.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;

// Keyboard shortcuts: a key, with modifiers, that sends a command.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr WORD VK_F1 = 0x70; // the function keys follow in order
inline constexpr WORD VK_F2 = 0x71;
inline constexpr WORD VK_F3 = 0x72;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;

struct ACCEL
{
    BYTE fVirt; // FVIRTKEY and the modifiers
    WORD key;   // a letter or digit as its upper-case ASCII code, or VK_F1 ...
    WORD cmd;
};

// Message boxes.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
