#ifndef WINDOWSET_H
#define WINDOWSET_H

#include <new>

class QApplication;

// The program's three windows live from start-up to exit and are only shown
// and hidden in between. They are created in the order fVoltwise, fXOR1,
// fXOR2; the first is the main window.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();

    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;
};

// Sets up what all windows share: style, default font and icon. The style is
// fixed so that frames, and with them every element's place, are the same on
// every desktop.
void setUpApplication(QApplication &application);

// Stores the window in its global variable before constructing it, so that
// code run by the constructor can already reach the window through it.
template<typename Form>
void createForm(Form *&instance)
{
    void *memory = ::operator new(sizeof(Form));
    instance = static_cast<Form *>(memory);
    try {
        new (memory) Form;
    } catch (...) {
        instance = nullptr;
        ::operator delete(memory);
        throw;
    }
}

#endif
