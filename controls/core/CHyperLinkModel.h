#pragma once
// The link control without its window: target and shown text, the three
// colours, the visited state, fitting the control to its text, and the
// message for a target that could not be opened.
#include <cstdint>
#include <string>

#include "KGeometry.h"

class CHyperLinkModel {
public:
    // Colours as 0x00BBGGRR values.
    static constexpr uint32_t kDefaultLink = 0x00EE0000;     // RGB(0, 0, 238)
    static constexpr uint32_t kDefaultVisited = 0x008B1A55;  // RGB(85, 26, 139)
    static constexpr uint32_t kSystemHighlight = 0xFFFFFFFF;  // "the system's highlight colour"

    uint32_t m_clrLink = kDefaultLink;
    uint32_t m_clrVisited = kDefaultVisited;
    uint32_t m_clrHover = kSystemHighlight;
    bool m_bHover = false;
    bool m_bVisited = false;
    bool m_bUnderline = true;
    bool m_bAutoSize = true;
    std::string m_strURL;

    // When the control is bound to a text: an empty target takes the text,
    // an empty text shows the target. The text to show.
    std::string Bind(const std::string& windowText);
    // The colour the text is drawn in now (kSystemHighlight stands for the
    // desktop's highlight colour).
    uint32_t TextColour() const;
    // The result of a click: visited on success, not visited on failure.
    void Clicked(bool opened) { m_bVisited = opened; }

    enum Align { kLeft, kCenter, kRight };
    // The control's rectangle fitted to its text's extent.
    static KRect Fit(KRect window, KSize text, Align horizontal, bool centreVertically);

    // "Unable to open hyperlink:\n\n" and the text of an opening error code.
    static std::string ErrorText(int code);
};
