object a: TA
  Left = 1
end
