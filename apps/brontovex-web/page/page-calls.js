// The calls from the game's C++ side to the page (page-setup.js).
mergeInto(LibraryManager.library, {
  brontovex_page_input: function () {
    const text = BrontovexPage.inputText();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  brontovex_page_input__deps: ['malloc'],
  brontovex_page_present: function (rgba, width, height) {
    BrontovexPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4));
  },
  brontovex_page_play_sound: function (samples, count, rate, channels) {
    BrontovexPage.playSound(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate, channels);
  },
  brontovex_page_first_frame: function () {
    BrontovexPage.firstFrame();
  },
  brontovex_page_data_folder: function () {
    const text = BrontovexPage.dataFolder;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  brontovex_page_data_folder__deps: ['malloc'],
  brontovex_page_plays: function () {
    return BrontovexPage.plays ? 1 : 0;
  },
});
