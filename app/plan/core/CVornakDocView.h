#pragma once
// What the plan document asks of its view: the selection numbers of the
// parts (the plan check selects the parts it finds) and a full repaint.

class IVornakDocView {
public:
    virtual ~IVornakDocView() = default;
    // 0 not selected; selected parts are numbered 1, 2, 3 ...
    virtual int GetSelected(int part) const = 0;
    virtual void SetSelected(int part, int number) = 0;
    virtual void ClearSelection() = 0;
    virtual void RepaintAll() = 0;
};
