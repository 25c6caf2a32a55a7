set(LAYERS low high)
set(FOLDERS_low low)
set(FOLDERS_high high)
