// A dialog with every kind of value.
OBJECT dlg: TDialog // trailing comment
  Caption = 'It''s ' + 'done'
  Tag = -2147483648
  Width = 2147483647
  Visible = True
  Anchors = []
  Lines = ()
  object Edit1: TEdit End
end
