object a: TA
  Caption = 'never closed
end
