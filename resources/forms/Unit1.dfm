object Form1: TForm1
  Left = 168
  Top = 443
  BorderStyle = bsNone
  Caption = 'Form1'
  ClientHeight = 504
  ClientWidth = 925
  Color = clBtnFace
  Font.Charset = 134
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = '宋体'
  OnClose = FormClose
  OnCreate = FormCreate
  OnShow = FormShow
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 925
    Height = 504
    Align = alClient
    Cursor = crCross
    PopupMenu = PopupMenu1
    OnMouseDown = Image1MouseDown
    OnMouseMove = Image1MouseMove
    OnMouseUp = Image1MouseUp
    OnDblClick = Image1DblClick
  end
  object Image2: TImage
    Left = 32
    Top = 16
    Width = 105
    Height = 105
    Visible = False
  end
  object Image3: TImage
    Left = 88
    Top = 200
    Width = 105
    Height = 105
    Visible = False
  end
  object Shape1: TShape
    Left = 472
    Top = 96
    Width = 3
    Height = 32
    Pen.Color = clRed
    Pen.Width = 2
    Visible = False
  end
  object Panel2: TPanel
    Left = 561
    Top = 0
    Width = 300
    Height = 38
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = ''
    object Panel3: TPanel
      Left = 5
      Top = 5
      Width = 32
      Height = 28
      Hint = '画笔颜色'
      BevelInner = bvLowered
      BevelWidth = 2
      Caption = ''
      Color = clRed
      ParentShowHint = False
      ShowHint = True
      OnClick = Panel3Click
    end
    object Edit1: TEdit
      Left = 40
      Top = 8
      Width = 22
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
      OnChange = Edit1Change
    end
    object UpDown1: TUpDown
      Left = 62
      Top = 8
      Width = 16
      Height = 24
      Associate = Edit1
      Min = 0
      Max = 100
      Position = 1
    end
    object ComboBox1: TComboBox
      Left = 77
      Top = 8
      Width = 55
      Height = 24
      Hint = '橡皮和放大镜大小'
      Style = csDropDown
      Color = clInfoBk
      Font.Charset = 134
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = '宋体'
      ItemHeight = 16
      Items.Strings = (
        '小号'
        '中号'
        '大号')
      ParentShowHint = False
      ShowHint = True
      Text = '中号'
      ItemIndex = 1
      OnChange = ComboBox1Change
    end
    object SpeedButton2: TSpeedButton
      Left = 133
      Top = 6
      Width = 32
      Height = 27
      Hint = '橡皮'
      Glyph.Theme = 'draw-eraser'
      Glyph.File = 'eraser'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton2Click
    end
    object SpeedButton3: TSpeedButton
      Left = 165
      Top = 6
      Width = 32
      Height = 27
      Hint = '放大镜'
      Glyph.Theme = 'zoom-in'
      Glyph.File = 'magnifier'
      Glyph.DisabledFile = 'magnifier-disabled'
      NumGlyphs = 2
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton3Click
    end
    object SpeedButton4: TSpeedButton
      Left = 198
      Top = 6
      Width = 32
      Height = 27
      Hint = '刷新屏幕'
      Glyph.Theme = 'view-refresh'
      Glyph.File = 'refresh'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton4Click
    end
    object SpeedButton7: TSpeedButton
      Left = 231
      Top = 6
      Width = 32
      Height = 27
      Hint = '截图'
      Glyph.Theme = 'transform-crop'
      Glyph.File = 'snapshot'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton7Click
    end
    object SpeedButton6: TSpeedButton
      Left = 263
      Top = 6
      Width = 32
      Height = 27
      Hint = '退出'
      Glyph.Theme = 'system-log-out'
      Glyph.File = 'quit-pen'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton6Click
    end
  end
  object Panel1: TPanel
    Left = 8
    Top = 16
    Width = 281
    Height = 241
    BevelInner = bvLowered
    BevelWidth = 3
    Caption = ''
    Color = clSkyBlue
    Visible = False
    object Panel4: TPanel
      Left = 6
      Top = 6
      Width = 269
      Height = 195
      Align = alTop
      BevelWidth = 2
      Caption = 'Panel4'
      object ScrollBox1: TScrollBox
        Left = 2
        Top = 2
        Width = 265
        Height = 191
        Align = alClient
        object Image4: TImage
          Left = 0
          Top = 0
          Width = 260
          Height = 185
          Stretch = True
        end
      end
    end
    object SpeedButton1: TSpeedButton
      Left = 32
      Top = 205
      Width = 35
      Height = 27
      Flat = True
      Glyph.Theme = 'zoom-in'
      Glyph.File = 'zoom-in'
      NumGlyphs = 2
      OnClick = SpeedButton1Click
    end
    object SpeedButton8: TSpeedButton
      Left = 92
      Top = 205
      Width = 35
      Height = 27
      Flat = True
      Glyph.Theme = 'zoom-out'
      Glyph.File = 'zoom-out'
      NumGlyphs = 2
      OnClick = SpeedButton8Click
    end
    object SpeedButton9: TSpeedButton
      Left = 152
      Top = 205
      Width = 35
      Height = 27
      Hint = '保存截图'
      Flat = True
      Glyph.Theme = 'document-save'
      Glyph.File = 'save'
      OnClick = SpeedButton9Click
    end
    object SpeedButton11: TSpeedButton
      Left = 213
      Top = 205
      Width = 35
      Height = 27
      Hint = '退出截图'
      Flat = True
      Glyph.Theme = 'window-close'
      Glyph.File = 'cancel'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton11Click
    end
  end
  object Panel5: TPanel
    Left = 600
    Top = 40
    Width = 321
    Height = 225
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = ''
    Color = clSkyBlue
    Visible = False
    object Memo1: TMemo
      Left = 4
      Top = 4
      Width = 314
      Height = 185
      Color = clInfoBk
      Font.Charset = 0
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = '宋体'
      Lines.Strings = (
        '')
      ScrollBars = ssBoth
      WordWrap = False
    end
    object SpeedButton12: TSpeedButton
      Left = 13
      Top = 193
      Width = 26
      Height = 25
      Hint = '复制'
      Flat = True
      Glyph.Theme = 'edit-copy'
      Glyph.File = 'copy'
      ParentShowHint = False
      ShowHint = True
      Action = EditCopy1
    end
    object SpeedButton13: TSpeedButton
      Left = 49
      Top = 193
      Width = 26
      Height = 25
      Hint = '剪切'
      Flat = True
      Glyph.Theme = 'edit-cut'
      Glyph.File = 'cut'
      ParentShowHint = False
      ShowHint = True
      Action = EditCut1
    end
    object SpeedButton16: TSpeedButton
      Left = 87
      Top = 193
      Width = 26
      Height = 25
      Hint = '粘贴'
      Flat = True
      Glyph.Theme = 'edit-paste'
      Glyph.File = 'paste'
      ParentShowHint = False
      ShowHint = True
      Action = EditPaste1
    end
    object SpeedButton14: TSpeedButton
      Left = 125
      Top = 193
      Width = 26
      Height = 25
      Hint = '撤消'
      Flat = True
      Glyph.Theme = 'edit-undo'
      Glyph.File = 'undo'
      ParentShowHint = False
      ShowHint = True
      Action = EditUndo1
    end
    object SpeedButton15: TSpeedButton
      Left = 163
      Top = 193
      Width = 26
      Height = 25
      Hint = '清除'
      Flat = True
      Glyph.Theme = 'edit-delete'
      Glyph.File = 'clear'
      ParentShowHint = False
      ShowHint = True
      Action = EditDelete1
    end
    object SpeedButton5: TSpeedButton
      Left = 210
      Top = 193
      Width = 26
      Height = 25
      Hint = '字体'
      Flat = True
      Glyph.Theme = 'preferences-desktop-font'
      Glyph.File = 'font'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton5Click
    end
    object SpeedButton17: TSpeedButton
      Left = 248
      Top = 193
      Width = 26
      Height = 25
      Hint = '写到屏幕上'
      Flat = True
      Glyph.Theme = 'insert-text'
      Glyph.File = 'write'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton17Click
    end
    object SpeedButton10: TSpeedButton
      Left = 283
      Top = 193
      Width = 26
      Height = 25
      Hint = '取消'
      Flat = True
      Glyph.Theme = 'dialog-cancel'
      Glyph.File = 'cancel'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton10Click
    end
  end
  object ColorDialog1: TColorDialog
  end
  object PopupMenu1: TPopupMenu
    OwnerDraw = True
    object N1: TMenuItem
      Caption = '笔写'
      OnClick = N1Click
      OnDrawItem = N1DrawItem
    end
    object N2: TMenuItem
      Caption = '直线'
      OnClick = N2Click
      OnDrawItem = N2DrawItem
    end
    object N3: TMenuItem
      Caption = '矩形'
      OnClick = N3Click
      OnDrawItem = N3DrawItem
    end
    object N4: TMenuItem
      Caption = '椭圆'
      OnClick = N4Click
      OnDrawItem = N4DrawItem
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 500
    OnTimer = Timer1Timer
  end
  object SavePictureDialog1: TSavePictureDialog
    Title = '保存截图'
  end
  object FontDialog1: TFontDialog
    Font.Charset = 134
    Font.Color = clBlack
    Font.Height = -20
    Font.Name = '宋体'
    Font.Style = []
    Options = [fdEffects, fdForceFontExist]
  end
  object ActionList1: TActionList
    object EditCut1: TEditCut
      Category = 'Edit'
      Caption = 'Cu&t'
      Hint = 'Cut|Cuts the selection and puts it on the Clipboard'
      ShortCut = 16472
    end
    object EditCopy1: TEditCopy
      Category = 'Edit'
      Caption = '&Copy'
      Hint = 'Copy|Copies the selection and puts it on the Clipboard'
      ShortCut = 16451
    end
    object EditPaste1: TEditPaste
      Category = 'Edit'
      Caption = '&Paste'
      Hint = 'Paste|Inserts Clipboard contents'
      ShortCut = 16470
    end
    object EditSelectAll1: TEditSelectAll
      Category = 'Edit'
      Caption = 'Select &All'
      Hint = 'Select All|Selects the entire document'
      ShortCut = 16449
    end
    object EditUndo1: TEditUndo
      Category = 'Edit'
      Caption = '&Undo'
      Hint = 'Undo|Reverts the last action'
      ShortCut = 16474
    end
    object EditDelete1: TEditDelete
      Category = 'Edit'
      Caption = '&Delete'
      Hint = 'Delete|Erases the selection'
      ShortCut = 46
    end
  end
end
