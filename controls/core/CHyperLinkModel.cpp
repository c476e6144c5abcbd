/*
 * Holds what a link shows and how it looks, apart from any window. Bind settles target and text,
 * the hover and visited flags then decide the colour, and Fit shrinks a rectangle around the
 * measured text. When opening the target fails, ErrorText turns the code into a message.
 */
#include "CHyperLinkModel.h"

#include <cstdio>

std::string CHyperLinkModel::Bind(const std::string& windowText)
{
    // A target that is already set is kept, so binding again with another text changes what is
    // shown but not where the link leads.
    if (m_strURL.empty()) m_strURL = windowText;
    return windowText.empty() ? m_strURL : windowText;
}

uint32_t CHyperLinkModel::TextColour() const
{
    // Hover is tested first, so a visited link still lights up under the pointer.
    if (m_bHover) return m_clrHover;
    return m_bVisited ? m_clrVisited : m_clrLink;
}

KRect CHyperLinkModel::Fit(KRect r, KSize text, Align horizontal, bool centreVertically)
{
    if (centreVertically) {
        // Half the spare height comes off each side. The division drops a remainder: height 20
        // with text 15 gives dy = 2 and a fitted height of 16.
        const int dy = (r.bottom - r.top - text.cy) / 2;
        r.top += dy;
        r.bottom -= dy;
    } else {
        r.bottom = r.top + text.cy;
    }
    if (horizontal == kCenter) {
        const int dx = (r.right - r.left - text.cx) / 2;
        r.left += dx;
        r.right -= dx;
    } else if (horizontal == kRight) {
        r.left = r.right - text.cx;
    } else {
        r.right = r.left + text.cx;
    }
    return r;
}

std::string CHyperLinkModel::ErrorText(int code)
{
    // Stays null for a code without its own text, which selects the numbered message at the end.
    const char* text = nullptr;
    switch (code) {
    case 0: text = "The operating system is out\nof memory or resources."; break;
    case 2: text = "The specified file was not found."; break;
    case 3: text = "The specified path was not found."; break;
    case 5: text = "The operating system denied\naccess to the specified file."; break;
    case 8: text = "There was not enough memory to complete the operation."; break;
    case 11: text = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
    case 26: text = "A sharing violation occurred. "; break;
    case 27: text = "The filename association is\nincomplete or invalid."; break;
    case 28: text = "The DDE transaction could not\nbe completed because the request timed out."; break;
    case 29: text = "The DDE transaction failed."; break;
    case 30:
        text = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
        break;
    case 31: text = "There is no application associated\nwith the given filename extension."; break;
    case 32: text = "The specified dynamic-link library was not found."; break;
    default: break;
    }
    std::string message = "Unable to open hyperlink:\n\n";
    if (text) return message + text;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "Unknown Error (%d) occurred.", code);
    return message + buffer;
}
