#pragma once
// The saved placement of one named tool window ("Map", "Key", "Profile",
// "Magnify", "Memo") with the conversions between outer and client size, and
// window translucency.
#include <cstdint>
#include <string>

class QWidget;

namespace torva {

class tWindowDefObj {
public:
    explicit tWindowDefObj(const std::string& Name);
    // Writes the placement to the settings store.
    virtual ~tWindowDefObj();
    tWindowDefObj(const tWindowDefObj&) = delete;
    tWindowDefObj& operator=(const tWindowDefObj&) = delete;

    // Reads the placement from the settings store. A size below the window frame
    // falls back to the default placement. The window keeps the place on the screen
    // once it knows the size it opens at (KeepOnWorkArea, core/OnWorkArea.h).
    void Load();

    void SetLeft(int32_t Value) { Left = Value; }
    void SetTop(int32_t Value) { Top = Value; }
    void SetWidth(uint16_t Value) { Width = Value; }
    void SetHeight(uint16_t Value) { Height = Value; }
    // Outer size from a client size: + 2 dialog frames (+ the caption in height).
    // A result beyond 16 bits raises the range error.
    void SetClientWidth(int32_t W);
    void SetClientHeight(int32_t H);
    // Takes the window's normal (restored) placement, also of a minimised, maximised
    // or full-screen window (platform/NormalPlacement.h): its frame's left and top,
    // and with the placement its client width and height.
    void StoreNormalPosition(const QWidget& Window);
    void StoreNormalPlacement(const QWidget& Window);
    // The last client size the owner saw; nothing reads it back.
    void SetClientSize(uint16_t W, uint16_t H);

    int32_t GetLeft() const { return Left; }
    int32_t GetTop() const { return Top; }
    uint16_t GetWidth() const { return Width; }
    uint16_t GetHeight() const { return Height; }
    const std::string& GetName() const { return Name; }
    // Load found a stored left or top edge (not the defaults).
    bool StoredPlace() const { return Stored; }
    // Client size from the outer size (range error when the frame does not fit).
    uint16_t GetClientWidth() const;
    uint16_t GetClientHeight() const;

private:
    int32_t Left = 0;
    int32_t Top = 0;
    uint16_t Width = 0;
    uint16_t Height = 0;
    std::string Name;
    uint16_t ClientWidth = 0;
    uint16_t ClientHeight = 0;
    bool Stored = false;
};

// Makes `Window` translucent (0 transparent .. 255 opaque) where the windowing
// system offers it; elsewhere the window stays as it is.
void SetWindowAlpha(QWidget* Window, uint8_t Alpha);

} // namespace torva
