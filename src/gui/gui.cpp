// The widget layer.
