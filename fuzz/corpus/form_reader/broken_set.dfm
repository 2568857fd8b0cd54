object a: TA
  Icons = [a, b
end
