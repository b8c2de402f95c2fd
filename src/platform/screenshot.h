#pragma once
// The picture as a monitor showed it, for documents: every mode filled a 4:3 tube, so the
// device picture is stretched to 4:3 (640 x 350 becomes 640 x 480 and circles come out round),
// each row the nearest device row, as the window shows it.

#include "platform/png_writer.h"

namespace zav {

RgbImage FourByThree(const RgbImage& device);

}  // namespace zav
