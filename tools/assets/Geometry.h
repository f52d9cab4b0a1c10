#pragma once

// Places and areas on a picture, in design points.
namespace paint {

struct Point {
    double x = 0, y = 0;
};
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

}  // namespace paint
