"""One module for each screen family. Every module here has a `publish(out)`, and is found by itself."""
