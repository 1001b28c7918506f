# Lays a fresh copy of the sample card at DST (cmake -DSRC=card -DDST=... -P fresh_card.cmake), so
# that a script may write its card without touching the sample or another script's copy.
file(REMOVE_RECURSE "${DST}")
file(COPY "${SRC}/" DESTINATION "${DST}")
