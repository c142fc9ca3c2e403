// Wrapping that keeps a text's last word in company.
#pragma once

namespace zy {

namespace gui {
class Label;
}

// A word left alone on the last line reads as an afterthought. The label, which wraps its present text, is given the
// width that keeps the last word in company: the given width when no word is left alone there, else the widest
// narrower one, by no more than a third, at which the text keeps as many lines, its font size and its words whole and
// its last line holds more than one word. Where no such width exists the label keeps the given width. Written without
// spaces, as Chinese is, a word is a character with the marks that may not begin a line after it. A last line that a
// line feed begins was meant to stand alone, and stays so.
void KeepTheLastWordInCompany(gui::Label& label, int width);

}  // namespace zy
