/*
 * Holds the controls, the chosen tool and the state of the stroke in progress. Bind fills the
 * control pointers, the buttons and menu items set Tool, and the mouse handlers read it: a press
 * records the start, moves draw or erase, and the release finishes the stroke and renews the clean
 * copy. The magnifier and eraser undo their own marks by copying from Image2 and Image3, while
 * shapes and the snapshot band are removed by drawing them a second time.
 */
#pragma once
// The screen pen: a frozen full-screen picture of the screen that the presenter draws on.

#include <memory>

#include "platform/Platform.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    // The control pointers stay null until Bind has run, and this class never deletes them.
    TImage* Image1 = nullptr;
    // Renewed from Image1 after a stroke and after text is written, so it never holds a lens.
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TShape* Shape1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    TTimer* Timer1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* N4 = nullptr;
    TPanel* Panel5 = nullptr;
    TMemo* Memo1 = nullptr;
    TSpeedButton* SpeedButton12 = nullptr;
    TSpeedButton* SpeedButton13 = nullptr;
    TSpeedButton* SpeedButton16 = nullptr;
    TSpeedButton* SpeedButton14 = nullptr;
    TSpeedButton* SpeedButton15 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton17 = nullptr;
    TSpeedButton* SpeedButton10 = nullptr;
    TFontDialog* FontDialog1 = nullptr;
    TActionList* ActionList1 = nullptr;
    TEditAction* EditCut1 = nullptr;
    TEditAction* EditCopy1 = nullptr;
    TEditAction* EditPaste1 = nullptr;
    TEditAction* EditSelectAll1 = nullptr;
    TEditAction* EditUndo1 = nullptr;
    TEditAction* EditDelete1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel4 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TImage* Image4 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton8 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TSpeedButton* SpeedButton11 = nullptr;
    TSavePictureDialog* SavePictureDialog1 = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N1DrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected);
    void N2DrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected);
    void N3DrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected);
    void N4DrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected);
    void Panel3Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void Image1DblClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton17Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);

    // The current tool: 0 pen, 1 line, 2 rectangle, 3 ellipse, 4 magnifier, 5 eraser, 6 snapshot.
    int CurrentTool() const { return Tool; }
    bool StrokeUnderWay() const { return Drawing; }

    // The kept second grab: the screen at opening, which refresh puts back.
    TBitmap* RefreshPicture() const { return RefreshBitmap.get(); }

protected:
    void Bind(TFormBinder& b) override;

private:
    // Draws for tools 1 to 3 only, but sets the pen mode for every tool, so the freehand pen must
    // set its own mode afterwards.
    void DrawShape(TPoint TopLeft, TPoint BottomRight, TPenMode AMode);
    // Reaches 14 pixels left and up but Size right and down: at (100, 100) with Size 50 it
    // restores (86, 86) to (150, 150).
    void RestoreBackground(int X, int Y, int Size);
    // Half sizes the source only; the target always uses MagnifierHalf. Passing MagnifierHalf
    // therefore copies one to one from Image2, which takes the lens off.
    void MagnifyAt(int X, int Y, int Half);
    void ChooseShapeTool(unsigned char tool);
    void EraserMove(int X, int Y);
    void MagnifierMove(int X, int Y);
    void CloseTextPanel();
    void SnapshotMove(int X, int Y);
    // Dragging from x 100 to x 50 gives dx = -2, so the source runs from 98 back to 52 and the
    // 50-pixel-wide copy is mirrored.
    void TakeSnapshot(int X, int Y);

    // Filled only while FormShow runs; RefreshBitmap is the grab that stays.
    std::unique_ptr<TBitmap> ScreenBitmap;
    std::unique_ptr<TBitmap> RefreshBitmap;
    int StartX = 0;
    int LastX = 0;
    int StartY = 0;
    int LastY = 0;
    // Scratch rectangles that RestoreBackground and MagnifyAt both recompute on entry, so no value
    // carries over between calls.
    TRect EraseDest{};
    TRect EraseSource{};
    // Centre of the lens now on the picture, needed to remove it before the next one is drawn.
    int MagnifierX = 0;
    int MagnifierY = 0;
    int EraserX = 0;
    int EraserY = 0;
    // False while a lens replaces the pointer. Change it together with ShowCursor, which counts
    // its calls, or the pointer stays hidden.
    bool CursorShown = false;
    bool Drawing = false;
    // Ends of the rubber band now drawn. MovePt may change only after the old band has been drawn
    // again to remove it.
    TPoint Origin{};
    TPoint MovePt{};
    unsigned char Tool = 0;
};

extern TWeak<TForm1> Form1;
extern int MagnifierSourceHalf;
extern int MagnifierHalf;
extern int EraserW;
extern int EraserH;
extern int EraserSize;
extern TPoint TextOrigin;
