#pragma once

#include <cstdint>

// The published identity of the control library: the type library's names, identifiers and
// versions, kept as constants because the control's stored settings and hosts refer to them. There
// is no registration on this platform; hosts create the control by its ProgID through the factory.
namespace duvex {

inline constexpr const char* TYPE_LIBRARY_NAME = "Duvex";
inline constexpr const char* TYPE_LIBRARY_HELP_STRING = "Duvex";
inline constexpr const char* TYPE_LIBRARY_LIBID = "{57CA63A3-4C21-11D4-9DC5-0050041CB29E}";
inline constexpr int TYPE_LIBRARY_VERSION_MAJOR = 5;
inline constexpr int TYPE_LIBRARY_VERSION_MINOR = 0;

inline constexpr const char* CONTROL_CLASS_NAME = "OrvNumTextbox";
inline constexpr const char* CONTROL_CLSID = "{57CA63A5-4C21-11D4-9DC5-0050041CB29E}";
inline constexpr int CONTROL_VERSION_MAJOR = 1;
inline constexpr int CONTROL_VERSION_MINOR = 0;
inline constexpr const char* PROGID = "Duvex.OrvNumTextbox";

inline constexpr const char* DEFAULT_INTERFACE_NAME = "_OrvNumTextbox";
inline constexpr const char* DEFAULT_INTERFACE_IID = "{AF7B76E3-DD2E-4E04-87CD-2DE95EEF0A01}";
inline constexpr const char* EVENT_INTERFACE_NAME = "__OrvNumTextbox";
inline constexpr const char* EVENT_INTERFACE_IID = "{13F5D7CA-59E0-457D-A6B9-2FABB7101373}";
inline constexpr int INTERFACE_VERSION_MAJOR = 1;
inline constexpr int INTERFACE_VERSION_MINOR = 0;

// Recompose on resize, cannot link inside, inside-out, activate when visible, set client site first.
inline constexpr uint32_t OLE_MISC_STATUS = 0x20191;
inline constexpr int TOOLBOX_BITMAP_RESOURCE = 30000;

inline constexpr const char* FILE_VERSION = "1.00.0002";
inline constexpr const char* PRODUCT_VERSION = "1.00.0002";
inline constexpr const char* PRODUCT_NAME = "Duvex";
inline constexpr const char* INTERNAL_NAME = "Duvex";
inline constexpr const char* ORIGINAL_FILE_NAME = "Duvex";
inline constexpr uint16_t VERSION_LANGUAGE = 0x0409;  // US English
inline constexpr uint16_t VERSION_CODE_PAGE = 0x04B0; // Unicode

// The file the build places in the program folder.
inline constexpr const char* LIBRARY_FILE_NAME = "libduvex.so";

// Dispatch identifiers of the control's properties, method and events.
enum class DispId : int32_t {
    TextBoxName = 0x68030000,
    SelText = 0x68030001,
    SelStart = 0x68030002,
    SelLength = 0x68030003,
    BorderStyle = 0x68030004,
    Appearance = 0x68030005,
    Alignment = 0x68030006,
    FontSize = 0x68030007,
    DecFormat = 0x68030008,
    Units = 0x68030009,
    BackColor = 0x6803000A,
    ForeColor = 0x6803000B,
    Font = 0x6803000C,
    Enabled = 0x6803000D,
    Text = 0x6803000E,
    MaxValue = 0x6803000F,
    MinValue = 0x68030010,
    Natural = 0x68030011,
    ClearUnits = 0x6003001B,
    ChangeEvent = 1,
    KeyDownEvent = 2,
    KeyPressEvent = 3,
    KeyUpEvent = 4,
};

} // namespace duvex
