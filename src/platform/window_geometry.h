#pragma once
// Where the emulated picture sits in the window. The adapters' pictures filled a 4:3 tube
// whatever their resolution, so every mode is shown at 4:3: the sketches' ellipses of aspect 0.75
// come out round on 640 x 350 as they did on the monitor.

namespace zav {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

struct DevicePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// The largest 4:3 rectangle centred in the window; the rest is black bars.
PictureRect FitPicture(WindowSize window);

// Twice 640 x 480 when that fits the usable screen area with the window frame, else the largest
// 4:3 size that does.
WindowSize DefaultWindowSize(WindowSize usable);

// The device pixel shown under a window position, for a picture of device_width x
// device_height; positions on the bars give the nearest edge pixel.
DevicePoint WindowToDevice(PictureRect picture, int device_width, int device_height, int x, int y);

// The source pixel a window column or row shows: the one under the centre of the window pixel,
// which is how nearest-pixel scaling picks.
int SourceIndex(int offset, int picture_extent, int source_extent);

}  // namespace zav
