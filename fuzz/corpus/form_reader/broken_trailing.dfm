object a: TA
end
object b: TB
end
