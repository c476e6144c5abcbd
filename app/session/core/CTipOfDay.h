#pragma once
// The tip of the day without its window: one tip at a time from a plain text
// file of tips, the position in the file, the file's time stamp and the
// start-up choice kept in the settings (section "Tip"). A line is a tip
// unless it starts with a space, a tab, ";" (a comment) or is empty.
#include <cstdio>
#include <string>

class CTipOfDay {
public:
    static constexpr size_t kMaxTip = 999;  // characters of a tip shown

    // Reads the settings, opens the file and reads the next tip.
    explicit CTipOfDay(const std::string& path = "tips.txt");
    // Keeps the position after the tip shown for the next time.
    ~CTipOfDay();
    CTipOfDay(const CTipOfDay&) = delete;
    CTipOfDay& operator=(const CTipOfDay&) = delete;

    bool m_bStartup = true;   // show the tips at start-up
    std::string m_strTip;     // the current tip

    bool HasFile() const { return m_pStream != nullptr; }
    // The next tip into m_strTip; after the last the first comes again. A
    // file without a single tip gives an empty tip.
    void GetNextTipString(std::string& tip);
    void OnNextTip() { GetNextTipString(m_strTip); }
    // The dialog closed with "Close": the start-up choice is stored.
    void OnOK();

private:
    // One line of the file without its line end, at most kMaxTip characters
    // (the rest of a longer line is passed over); false at the end.
    bool ReadLine(std::string& line);
    static bool IsTip(const std::string& line);

    FILE* m_pStream = nullptr;
};
