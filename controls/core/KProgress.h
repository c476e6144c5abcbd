#pragma once
// What a long piece of window-free work tells the user while it runs: a
// message line, a bar with its range and step, and a percent text. The
// progress dialog shows it on screen; tests record it.
#include <string>

class IProgressView {
public:
    virtual ~IProgressView() = default;
    virtual void SetMessage(const std::string& text) = 0;
    virtual void SetPercent(const std::string& text) = 0;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetStep(int step) = 0;
    // Moves the bar on by one step.
    virtual void StepIt() = 0;
};

// The percent text of a progress window: the rounded number right-aligned in
// three characters, a blank and "%" (printf "%3.0f%1s" with " %").
std::string PercentText(double percent);
