-- The sample library that the program opens when it is first started.
CREATE TABLE gox (
    Author ALPHA TEXT(40),
    Title ALPHA TEXT(80),
    Language ALPHA TEXT(20),
    Format ALPHA TEXT(10),
    Publisher ALPHA TEXT(40),
    ISBN ALPHA TEXT(20),
    Name ALPHA TEXT(40),
    Date DATE,
    Borrowed LOGICAL,
    Lent LOGICAL,
    Subject ALPHA TEXT(20),
    Notes MEMO TEXT(240)
);

INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Jane Austen', 'Pride and Prejudice', 'English', 'Paperback', 'Penguin Books', '0-14-143951-3', NULL, NULL, 0, 0, 'Fiction', 'Annotated edition with the introduction by the editor.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Charles Dickens', 'Great Expectations', 'English', 'Paperback', 'Wordsworth Editions', '1-85326-006-5', 'Mary O''Sullivan', '2011-04-02', 0, 1, 'Fiction', 'Mary is reading it for her evening class.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Helen Marchbanks', 'A History of the Northern Canals', 'English', 'Hardcover', 'Faber and Faber', '0-571-19822-4', NULL, NULL, 0, 0, 'History', 'Signed copy from the launch at the canal museum.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Fyodor Dostoevsky', 'Crime and Punishment', 'English', 'Paperback', 'Vintage', '0-679-73450-4', NULL, NULL, 0, 0, 'Fiction', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Gerald Pembury', 'The Kitchen Garden Year', 'English', 'Hardcover', 'Dorling Kindersley', '0-7513-0412-1', NULL, NULL, 0, 0, 'Gardening', 'Very useful planting calendar at the back.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Miriam Oakes', 'Bread, Salt and Olives: Mediterranean Cooking', 'English', 'Hardcover', 'HarperCollins', '0-00-414123-7', 'Aunt Rose', '2013-09-14', 1, 0, 'Cookery', 'Aunt Rose''s copy, recipes marked in pencil.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Homer', 'The Odyssey', 'English', 'Paperback', 'Penguin Books', '0-14-044911-6', NULL, NULL, 0, 0, 'Poetry', 'Prose translation.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Johann Wolfgang von Goethe', 'Faust. Der Tragoedie erster Teil', 'German', 'Paperback', 'Reclam', '3-15-000001-0', NULL, NULL, 0, 0, 'Drama', 'School edition with notes.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Alexander Quill', 'Programming in C: A Gentle Introduction', 'English', 'Paperback', 'Addison-Wesley', '0-201-55555-2', 'Daniel Hart', '2016-01-10', 0, 1, 'Computing', 'Lent to Daniel for his course.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Rosalind Ferrier', 'The Life of Thomas Telford', 'English', 'Hardcover', 'Macmillan', '0-333-55012-9', NULL, NULL, 0, 0, 'Biography', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Victor Hugo', 'Les Miserables', 'French', 'Paperback', 'Gallimard', '2-07-040850-4', NULL, NULL, 0, 0, 'Fiction', 'Two volumes in a slipcase.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Dr. Ian McCrae', 'Birds of the British Isles', 'English', 'Hardcover', 'Cambridge University Press', '0-521-44444-0', NULL, NULL, 0, 0, 'Natural History', 'Field guide with colour plates.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Marcus Aurelius', 'Meditations', 'English', 'Hardcover', 'Everyman''s Library', '1-85715-055-6', NULL, NULL, 0, 0, 'Philosophy', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Patricia Lowell', 'Murder at Hollow Court', 'English', 'Paperback', 'Hodder & Stoughton', '0-340-82210-3', NULL, NULL, 0, 0, 'Crime', 'Third in the inspector series.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Patricia Lowell', 'The Whitby Cipher', 'English', 'Paperback', 'Hodder & Stoughton', '0-340-82311-8', NULL, NULL, 0, NULL, 'Crime', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Lewis Carroll', 'Alice''s Adventures in Wonderland', 'English', 'Hardcover', 'Macmillan', '0-333-01234-5', NULL, NULL, 0, 0, 'Children', 'Facsimile of the first edition with the original illustrations.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Camille Berthier', 'Monet and the Light of Giverny', 'English', 'Hardcover', 'Thames and Hudson', '0-500-23456-1', NULL, NULL, 0, 0, 'Art', 'Large format; kept on the bottom shelf.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Stephen Ward', 'The Economics of Small Towns', 'English', 'Paperback', 'Oxford University Press', '0-19-877123-4', NULL, NULL, 0, 0, 'Economics', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Astronomy Today', 'Astronomy Today, March 1998', 'English', 'Magazine', 'Astronomy Today', NULL, NULL, NULL, 0, 0, 'Science', 'Issue with the comet special.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Emily Dickinson', 'Selected Poems', 'English', 'Paperback', 'Dover Publications', '0-486-26466-7', NULL, NULL, 0, 0, 'Poetry', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Kenji Arai', 'Zen Gardens of Kyoto', 'English', 'Paperback', 'Bloomsbury', '0-7475-3333-6', NULL, NULL, 0, 0, 'Travel', 'Bought at the temple shop.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Sarah Pennington', 'Running the Fells', 'English', 'Paperback', 'Granta Books', '1-86207-777-3', NULL, NULL, 0, 0, 'Sport', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Miguel de Cervantes', 'Don Quijote de la Mancha', 'Spanish', 'Hardcover', 'Random House', '84-206-3344-3', NULL, NULL, 0, 0, 'Fiction', 'Spanish edition; read alongside the English one.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Dr. Ruth Abernethy', 'Understanding the Teenage Mind', 'English', 'Paperback', 'Little, Brown', '0-316-12345-6', NULL, NULL, 0, 0, 'Psychology', NULL);
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Oliver Grange', 'The Music of the Baroque Court', 'English', 'Hardcover', 'Oxford University Press', '0-19-816543-2', NULL, NULL, 0, 0, 'Music', 'Library sale find, slightly foxed.');
INSERT INTO gox (Author, Title, Language, Format, Publisher, ISBN, Name, Date, Borrowed, Lent, Subject, Notes)
    VALUES ('Beatrix Hale', 'The Quiet Orchard', 'English', 'Paperback', 'Virago', '1-84408-123-4', NULL, NULL, 0, 0, 'Fiction', NULL);
