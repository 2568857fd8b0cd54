object mainfrm: Tmainfrm
  Left = 192
  Top = 107
  BorderStyle = bsNone
  Caption = 'mainfrm'
  ClientHeight = 38
  ClientWidth = 331
  Color = clBtnFace
  Font.Charset = 1
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  FormStyle = fsStayOnTop
  Scaled = False
  OnShow = FormShow
  object Panel1: TPanel
    Left = -1
    Top = 0
    Width = 330
    Height = 39
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = ''
    object Panel2: TPanel
      Left = 5
      Top = 4
      Width = 38
      Height = 30
      Hint = '画笔颜色'
      BevelInner = bvLowered
      BevelWidth = 2
      Caption = ''
      Color = clRed
      ParentShowHint = False
      ShowHint = True
      OnClick = Panel2Click
    end
    object SpeedButton1: TSpeedButton
      Left = 103
      Top = 6
      Width = 30
      Height = 28
      Hint = '屏写'
      Glyph.Theme = 'draw-freehand'
      Glyph.File = 'screenpen'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton1Click
    end
    object SpeedButton3: TSpeedButton
      Left = 166
      Top = 6
      Width = 30
      Height = 28
      Hint = '截屏'
      Glyph.Theme = 'applets-screenshooter'
      Glyph.File = 'screenshot'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton3Click
    end
    object SpeedButton4: TSpeedButton
      Left = 262
      Top = 6
      Width = 30
      Height = 28
      Hint = '关于帮助'
      Glyph.Theme = 'help-about'
      Glyph.File = 'help'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton4Click
    end
    object SpeedButton5: TSpeedButton
      Left = 198
      Top = 6
      Width = 30
      Height = 28
      Hint = '画图工具'
      Glyph.Theme = 'applications-graphics'
      Glyph.File = 'paint'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton5Click
    end
    object SpeedButton6: TSpeedButton
      Left = 294
      Top = 6
      Width = 30
      Height = 28
      Hint = '退出程序'
      Glyph.Theme = 'application-exit'
      Glyph.File = 'exit'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton6Click
    end
    object Edit1: TEdit
      Left = 46
      Top = 8
      Width = 37
      Height = 24
      Hint = '画笔宽'
      Color = clInfoBk
      Font.Charset = 134
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = '宋体'
      ParentShowHint = False
      ReadOnly = True
      ShowHint = True
      Text = '1'
    end
    object UpDown1: TUpDown
      Left = 83
      Top = 8
      Width = 16
      Height = 24
      Associate = Edit1
      Min = 1
      Max = 100
      Position = 1
      Increment = 1
      Wrap = False
      ArrowKeys = True
    end
    object SpeedButton2: TSpeedButton
      Left = 230
      Top = 6
      Width = 30
      Height = 28
      Hint = '摄像机'
      Glyph.Theme = 'camera-video'
      Glyph.File = 'camera'
      ParentShowHint = False
      ShowHint = True
    end
    object SpeedButton7: TSpeedButton
      Left = 134
      Top = 6
      Width = 30
      Height = 28
      Hint = '电子白板'
      Glyph.Theme = 'x-office-presentation'
      Glyph.File = 'whiteboard'
      ParentShowHint = False
      ShowHint = True
    end
  end
  object ColorDialog1: TColorDialog
  end
  object SavePictureDialog1: TSavePictureDialog
    Filter = 'Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg'
    FilterIndex = 1
    Title = '保存截屏'
  end
  object Timer2: TTimer
    Enabled = False
    Interval = 80
    OnTimer = Timer2Timer
  end
  object Timer3: TTimer
    Enabled = False
    Interval = 80
  end
end
