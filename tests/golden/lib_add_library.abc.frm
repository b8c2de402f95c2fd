form
end
