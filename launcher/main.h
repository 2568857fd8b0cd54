#pragma once
// The launcher toolbar: stays on top at the top of the screen, holds the pen colour and width,
// and opens the program's other windows.

#include "platform/Platform.h"

class Tmainfrm : public TForm {
public:
    explicit Tmainfrm(TComponent* owner);

    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    TSavePictureDialog* SavePictureDialog1 = nullptr;
    TTimer* Timer2 = nullptr;
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TTimer* Timer3 = nullptr;

    void FormShow(TObject* Sender);
    void Panel2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);

protected:
    void Bind(TFormBinder& b) override;
};

extern TWeak<Tmainfrm> mainfrm;
