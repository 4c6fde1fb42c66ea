// SPDX-License-Identifier: MIT
// The page calls of face/web/Page.h: each turns its C strings into JavaScript ones and hands them to
// the renderer that site/face.js gives the module as Module.face.
mergeInto(LibraryManager.library, {
  tavolin_page_open: function (window, name, caption, style, left, top, width, height, contentWidth,
    contentHeight, background, textColour, fontFace, fontPixels, fontFlags, closeBox) {
    Module.face.open(window, UTF8ToString(name), UTF8ToString(caption), style, left, top, width, height,
      contentWidth, contentHeight, background, textColour,
      { face: UTF8ToString(fontFace), pixels: fontPixels, flags: fontFlags }, UTF8ToString(closeBox));
  },
  tavolin_page_control: function (window, index, kind, name, text, left, top, width, height, fontFace,
    fontPixels, fontFlags, textColour, background, alignment, tabStop, accessibleName, description, toolTip,
    keyRole, sunken, besideLeft, besideRight) {
    Module.face.control(window, index, {
      kind: kind, name: UTF8ToString(name), text: UTF8ToString(text),
      left: left, top: top, width: width, height: height,
      font: { face: UTF8ToString(fontFace), pixels: fontPixels, flags: fontFlags },
      textColour: textColour, background: background, alignment: alignment, tabStop: tabStop !== 0,
      accessibleName: UTF8ToString(accessibleName), description: UTF8ToString(description),
      toolTip: UTF8ToString(toolTip), keyRole: keyRole, sunken: sunken !== 0,
      besideLeft: besideLeft, besideRight: besideRight
    });
  },
  tavolin_page_shown: function (window) { Module.face.shown(window); },
  tavolin_page_close: function (window) { Module.face.close(window); },
  tavolin_page_activate: function (window) { Module.face.activate(window); },
  tavolin_page_menu: function (items) { Module.face.menu(items); },
  tavolin_page_menu_item: function (index, name, caption) {
    Module.face.menuItem(index, UTF8ToString(name), UTF8ToString(caption));
  },
  tavolin_page_image: function (image, pixels, width, height) {
    Module.face.image(image, HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height), width, height);
  },
  tavolin_page_forget_images: function () { Module.face.forgetImages(); },
  tavolin_page_picture: function (window, index, image) { Module.face.picture(window, index, image); },
  // One call for all that a command changed. The page keeps every text it has had, by its number;
  // the new ones come one after another, each ended by a NUL, and are decoded in one go.
  tavolin_page_changes: function (window, changes, count, texts, length, firstText) {
    if (!Module.tavolinTexts) Module.tavolinTexts = { decoder: new TextDecoder(), kept: [] };
    var kept = Module.tavolinTexts.kept;
    if (firstText === 0) kept.length = 0;
    if (length > 0) {
      var added = Module.tavolinTexts.decoder.decode(HEAPU8.subarray(texts, texts + length)).split('\0');
      for (var i = 0; i < added.length - 1; ++i) kept[firstText + i] = added[i];
    }
    Module.face.changes(window, HEAP32.subarray(changes >> 2, (changes >> 2) + 4 * count), kept);
  },
  tavolin_page_logo: function (window, index) { Module.face.logo(window, index); },
  tavolin_page_message: function (title, text, ok) {
    Module.face.message(UTF8ToString(title), UTF8ToString(text), UTF8ToString(ok));
  },
  tavolin_page_open_link: function (address) { Module.face.openLink(UTF8ToString(address)); },
  tavolin_page_end: function (ended, startAgain) {
    Module.face.end(UTF8ToString(ended), UTF8ToString(startAgain));
  },
  tavolin_page_read_lamps: function (litFile, darkFile) {
    Module.face.readLamps([UTF8ToString(litFile), UTF8ToString(darkFile)]);
  },
  tavolin_page_language: function (code) { Module.face.language(UTF8ToString(code)); },
  tavolin_page_log: function (line) { console.warn(UTF8ToString(line)); },
  tavolin_page_measure: function (fontFace, fontPixels, fontFlags, text, wrapWidth, width, height) {
    var extent = Module.face.measure({ face: UTF8ToString(fontFace), pixels: fontPixels, flags: fontFlags },
      UTF8ToString(text), wrapWidth);
    HEAP32[width >> 2] = extent.width;
    HEAP32[height >> 2] = extent.height;
  },
  tavolin_page_advances: function (fontFace, fontPixels, fontFlags, text, advances, count) {
    var list = Module.face.advances({ face: UTF8ToString(fontFace), pixels: fontPixels, flags: fontFlags },
      UTF8ToString(text));
    var written = Math.min(list.length, count);
    for (var i = 0; i < written; ++i) HEAPF64[(advances >> 3) + i] = list[i];
    return written;
  }
});
