// The canvas's pixels per CSS pixel, which SDL asks for when the window opens and at every
// resize (it replaces Emscripten's own, which is the device's ratio). A phone's screen has
// two to four pixels per CSS pixel: drawn at full density the game would fill three times
// the pixels of the desktop's 1280x720 window on a phone's GPU. So: the device's ratio, but
// no more than keeps the drawing within 1280x720 pixels, and never under one pixel per
// CSS pixel (the page's own sharpness).
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function() {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var area = Math.max(1, innerWidth * innerHeight);
    return Math.min(device, Math.max(1.0, Math.sqrt(1280 * 720 / area)));
  },
});
