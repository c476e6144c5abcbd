#pragma once
// Where cascaded plan windows stand: window i of n stands one step further
// right and down than window i-1, and every window gets the same box, the
// area less the offsets of the others, so that each keeps a useful size.
// Past half the area the offsets start again from the top left.
struct CCascadeBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

CCascadeBox CascadeBox(int index, int count, int step, int areaWidth, int areaHeight);
