object mainfrm: Tmainfrm
  Left = 600
  Caption = 'mainfrm'
  BorderIcons = [biSystemMenu, biMinimize]
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object Panel2: TPanel
    Hint = '画笔颜色'
    Items.Strings = (
      '小号'
      '中号')
    OnClick = Panel2Click
  end
end
